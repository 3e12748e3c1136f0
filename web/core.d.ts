// What the core's module (binding.cpp) hands the page's script, the one declaration of it, which
// the type checker holds page.js to (tsconfig.json).

// A field's text as last typed and as last taken by its rule.
export interface FieldFigures {
  text: string;
  accepted: string;
}

// What a spell group shows.
export interface ResultFigures {
  spellname: string;
  picture: string;
  basePower: string;
  caption: string;
  result: string;
  explanation: string;
}

// Everything the page shows for a change. The fields, skills and lists are named by their link
// keys, which are the ids of the page's controls, in the order they stand in the window.
export interface Figures {
  fields: Record<string, FieldFigures>;
  skills: Record<string, string>;
  results: Record<string, ResultFigures>;
  announcement: string;
  fragment: string;
}

export interface Calculator {
  // Each returns whether the calculator took the text or item.
  type(field: string, text: string): boolean;
  chooseSkill(skill: string, level: string): boolean;
  chooseSpell(list: string, spellname: string): boolean;
  restore(fragment: string): void;
  figures(): Figures;
  // A list's table as the HTML of its <tbody>.
  tableRows(list: string, strongestFirst: boolean): string;
  delete(): void;
}

export interface ArvandelCore {
  Calculator: new (decimal: string, minus: string) => Calculator;
}

export type CreateArvandelCore =
    (options: {locateFile: (path: string) => string}) => Promise<ArvandelCore>;

// What the core's module (binding.cpp) hands the page's script, the one declaration of it, which
// the type checker holds page.js to (tsconfig.json).

// A field's text as last typed and as last taken by its rule.
export interface FieldFigures {
  text: string;
  accepted: string;
}

// A stack field, with the hint beside it while its text is rejected ("" otherwise).
export interface StackFieldFigures extends FieldFigures {
  hint: string;
}

// What the selected damage spell does to the stack.
export interface KillsFigures {
  text: string;        // "Kills: 3 of 10", "Kills: all 10"
  wounded: string;     // "none wounded", "the top creature keeps 20.2 hit points", or ""
  explanation: string; // "102 ÷ 34 = 3, none wounded"
}

// What a spell group shows; hero B's result and the difference B − A are "" while not
// comparing, the kills null without a stack (hero B's also while not comparing).
export interface ResultFigures {
  spellname: string;
  picture: string;
  basePower: string;
  caption: string;
  result: string;
  explanation: string;
  resultB: string;
  difference: string;
  killsA: KillsFigures | null;
  killsB: KillsFigures | null;
  killsDifference: string;
}

// Everything the page shows for a change. The fields, skills and lists are named by their link
// keys, which are the ids of the page's controls, in the order they stand in the window; hero
// B's ("b-level") follow hero A's while comparing.
export interface Figures {
  comparing: boolean;
  fields: Record<string, FieldFigures>;
  skills: Record<string, string>;
  stack: Record<string, StackFieldFigures>;
  results: Record<string, ResultFigures>;
  announcement: string;
  fragment: string;
  // A name for the set-up: "Level 12, magic 3, sorcery 2".
  summary: string;
}

export interface Calculator {
  // Each returns whether the calculator took the text or item; type() takes the stack's fields
  // as well.
  type(field: string, text: string): boolean;
  chooseSkill(skill: string, level: string): boolean;
  chooseSpell(list: string, spellname: string): boolean;
  restore(fragment: string): void;
  // Starts or stops comparing with a second hero, who starts as a copy of the first.
  compare(on: boolean): void;
  swap(): void;
  // Compares with the hero of another link, as the second hero.
  compareWith(fragment: string): void;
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

// The core's module under the name the page's script imports it by, which the build replaces by
// the file's hashed name.
declare module '*@ARVANDEL_CORE_JS@' {
  const createArvandelCore: import('./core').CreateArvandelCore;
  export default createArvandelCore;
}

// The kept set-ups' module (setups.js), loaded by the page once its figures are shown.
declare module '*@ARVANDEL_SETUPS_JS@' {
  export function keepSetUps(callbacks: {
    fragment: () => string,
    defaultName: () => string,
    open: (fragment: string) => void,
    compare: ((fragment: string) => void) | null,
  }): void;
}

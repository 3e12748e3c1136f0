// The core's module under the name the page's script imports it by, which the build replaces by
// the file's hashed name.
declare module '*@ARVANDEL_CORE_JS@' {
  const createArvandelCore: import('./core').CreateArvandelCore;
  export default createArvandelCore;
}

/** The row of a table, or an error that names what was asked for. */
export function lookUp(table, name, what) {
  if (!Object.hasOwn(table, name)) throw new Error(`unknown ${what} "${name}"`);
  return table[name];
}

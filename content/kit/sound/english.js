/** English speech. A single letter is said by its name. */
export function english(text, { pace = 1 } = {}) {
  if (!/^[A-Za-z0-9][A-Za-z0-9 ,.!?'-]*$/.test(text ?? '')) {
    throw new Error(`cannot say "${text}" in English`);
  }
  return { kind: 'english', text, pace };
}

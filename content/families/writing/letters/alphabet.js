// The 26 letters, each with a word that begins with it. No word of a small child's begins with x, so it ends one.
import { words } from '../../../words/index.js';

const EXAMPLES = words(`
  apple banana cat dog elephant fish grapes horse ice-cream juice kite lion monkey
  nose orange panda queen rabbit sun tiger umbrella violin whale box yo-yo zebra`);

export const ALPHABET = [...'abcdefghijklmnopqrstuvwxyz'].map((letter, i) => ({
  letter,
  example: EXAMPLES[i],
}));

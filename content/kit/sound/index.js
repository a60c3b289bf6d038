// The recipe makers. A recipe is plain JSON that holds everything that decides a sound; render.js makes
// the MP3 of it.

export { call, callNames } from './calls.js';
export { effect, effectNames } from './effects.js';
export { english } from './english.js';
export { drum, drumNames, instrumentNames, note, phrase } from './instruments.js';
export { initial, mandarin, syllable, withCaesura } from './mandarin.js';
export { music, styleNames, tuneNames } from './music.js';
export { pause, sequence } from './sequence.js';

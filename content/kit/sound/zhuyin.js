// The recorded syllables lie in folders named in zhuyin. This finds the recording for a pinyin syllable.

import { readdirSync } from 'node:fs';

const RECORDINGS = '/usr/share/gcin-voice/ogg';

// Of the two speakers only this one says every syllable to its end. The other's recordings stop before
// the last sound of the final, so that ai, ao, an and ang all come out as a.
const SPEAKER = '3.ogg';

// Every tone is shaped from one recording: the level first tone if there is one, else the steadiest.
const TONE_SUFFIXES = ['', '2', '4', '3', '1'];

const pairs = (text) => Object.fromEntries([...text.matchAll(/([a-zü]+)(\S+)/g)].map((m) => [m[1], m[2]]));

const INITIALS = pairs(`bㄅ pㄆ mㄇ fㄈ dㄉ tㄊ nㄋ lㄌ gㄍ kㄎ hㄏ jㄐ qㄑ xㄒ
  zhㄓ chㄔ shㄕ rㄖ zㄗ cㄘ sㄙ`);

const FINALS = pairs(`aㄚ oㄛ eㄜ aiㄞ eiㄟ aoㄠ ouㄡ anㄢ enㄣ angㄤ engㄥ erㄦ
  iㄧ iaㄧㄚ ioㄧㄛ ieㄧㄝ iaoㄧㄠ iuㄧㄡ iouㄧㄡ ianㄧㄢ inㄧㄣ iangㄧㄤ ingㄧㄥ iongㄩㄥ
  uㄨ uaㄨㄚ uoㄨㄛ uaiㄨㄞ uiㄨㄟ ueiㄨㄟ uanㄨㄢ unㄨㄣ uenㄨㄣ uangㄨㄤ uengㄨㄥ ongㄨㄥ
  üㄩ üeㄩㄝ üanㄩㄢ ünㄩㄣ`);

// Finals that were never recorded alone are the voiced part of these syllables.
const CARRIERS = { ei: 'hei', ong: 'hong' };

// Most recordings have too faint an f, or begin after it, and would be heard with a b. They borrow this one's.
const CLEAREST_F = 'fu';

// A few recordings lack their consonant, or break off before the end of their final.
const BORROWED_CONSONANTS = { kuai: 'kua' };
const BORROWED_VOICES = { kao: 'hao', shun: 'chun', zui: 'cui' };

/** Undoes pinyin's spelling rules: y and w for i, u and ü, and ü without its dots after j, q and x. */
function respell(sound) {
  return sound
    .replace(/^yu/, 'ü')
    .replace(/^yi?/, 'i')
    .replace(/^wu?/, 'u')
    .replace(/^([jqx])u/, '$1ü')
    .replace(/^([nl])ue$/, '$1üe');
}

function toZhuyin(sound) {
  const [, initial, final] = respell(sound).match(/^([zcs]h|[bpmfdtnlgkhjqxrzcs])?(.*)$/);
  if (final === 'i' && /^[zcsr]/.test(initial ?? '')) return INITIALS[initial];
  return Object.hasOwn(FINALS, final) ? (INITIALS[initial] ?? '') + FINALS[final] : undefined;
}

let folders;

function fileOf(sound) {
  folders ??= new Set(readdirSync(RECORDINGS));
  const zhuyin = toZhuyin(sound);
  const folder = TONE_SUFFIXES.map((suffix) => zhuyin + suffix).find((name) => folders.has(name));
  if (!folder) throw new Error(`unknown syllable "${sound}"`);
  return `${RECORDINGS}/${folder}/${SPEAKER}`;
}

/** The recordings that a toneless syllable or final is made from, as `{consonantFile, voiceFile}`. */
export function recordingsOf(sound) {
  const consonant = sound.startsWith('f') ? CLEAREST_F : (BORROWED_CONSONANTS[sound] ?? sound);
  return {
    consonantFile: CARRIERS[sound] ? null : fileOf(consonant),
    voiceFile: fileOf(CARRIERS[sound] ?? BORROWED_VOICES[sound] ?? sound),
  };
}

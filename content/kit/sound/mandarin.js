// Mandarin speech: gives each syllable its recording, length, pitch contour and stress.

import { NEUTRAL, parseSyllable, read } from './reading.js';
import { lookUp } from './tables.js';
import { recordingsOf } from './zhuyin.js';

// Contours are evenly spaced points on the five-level scale of tones; `seconds` is the voiced part.
// Inside a phrase the tones are shorter and flatter, and the third does not rise again.
const FULL_TONES = {
  1: { levels: [4.8, 4.9, 4.9, 4.8], seconds: 0.32 },
  2: { levels: [2.8, 2.6, 3.1, 4.1, 5], seconds: 0.33 },
  3: { levels: [2.4, 1.4, 1, 1.2, 2.2, 3.3], seconds: 0.4 },
  4: { levels: [5.2, 5.1, 3.9, 2.4, 1.2], seconds: 0.27 },
};
const JOINED_TONES = {
  1: { levels: [4.7, 4.8, 4.8], seconds: 0.2 },
  2: { levels: [2.8, 2.7, 3.5, 4.6], seconds: 0.21 },
  3: { levels: [2.5, 1.6, 1.2, 1.3], seconds: 0.2, gain: 0.8 },
  4: { levels: [5.1, 4.9, 3.7, 2.5], seconds: 0.19 },
};
const NEUTRAL_LEVELS_AFTER = { 0: [2.2, 1.7], 1: [3.2, 2.1], 2: [3.8, 2.7], 3: [2.8, 3.7], 4: [1.9, 1.3] };

const LOWEST_HERTZ = 155;
const SEMITONES_PER_LEVEL = 2.7;
const PHRASE_FALL_SEMITONES = 1.5;
const FASTEST_PACE = 2;

const rounded = (value) => Math.round(value * 1000) / 1000;

function toneShape(syllables, index) {
  const { tone } = syllables[index];
  const isLast = index === syllables.length - 1;
  if (tone !== NEUTRAL) return (isLast ? FULL_TONES : JOINED_TONES)[tone];
  const levels = NEUTRAL_LEVELS_AFTER[syllables[index - 1]?.tone ?? 1];
  return { levels, seconds: isLast ? 0.17 : 0.12, gain: 0.7 };
}

/** Seconds for the consonant before the voice sets in. The recordings draw theirs out. */
function consonantSeconds(sound) {
  if (/^[sxcq]/.test(sound)) return 0.1;
  if (/^[ptkfh]/.test(sound)) return 0.075;
  if (/^[zj]/.test(sound)) return 0.055;
  if (/^[lr]/.test(sound)) return 0.045;
  return /^[bdg]/.test(sound) ? 0.025 : 0.01;
}

/** The silence before a syllable in a phrase: the closed mouth of a stop, or the start of a word. */
function leadSeconds(sound, previous) {
  if (!previous) return 0;
  return (/^[bpdtgkzcjq]/.test(sound) ? 0.025 : 0) + (previous.endsWord ? 0.01 : 0);
}

function pauseSeconds(punctuation) {
  if (/[。！？.!?…]/.test(punctuation)) return 0.36;
  return /[，；：,;:—]/.test(punctuation) ? 0.22 : 0.12;
}

function speakPhrase({ syllables, punctuation }, previousPhrase) {
  const fall = /[？?]/.test(punctuation) ? 0 : Math.min(PHRASE_FALL_SEMITONES, 0.25 * (syllables.length - 1));
  return syllables.map(({ sound }, index) => {
    const { levels, seconds, gain = 1 } = toneShape(syllables, index);
    const shift = fall * (0.5 - index / syllables.length);
    const toHertz = (level) => LOWEST_HERTZ * 2 ** (((level - 1) * SEMITONES_PER_LEVEL + shift) / 12);
    const afterPause = index === 0 && previousPhrase;
    return {
      ...recordingsOf(sound),
      lead: afterPause ? pauseSeconds(previousPhrase.punctuation) : leadSeconds(sound, syllables[index - 1]),
      consonant: consonantSeconds(sound),
      breathy: /^[ptkfhcqsx]/.test(sound),
      voiced: seconds,
      hertz: levels.map((level) => Math.round(toHertz(level))),
      gain,
      endsPhrase: index === syllables.length - 1,
    };
  });
}

function speak(phrases, { pace = 1, maxSeconds = Infinity }) {
  const syllables = phrases.flatMap((phrase, index) => speakPhrase(phrase, phrases[index - 1]));
  const seconds = syllables.reduce((sum, { lead, consonant, voiced }) => sum + lead + consonant + voiced, 0);
  const speed = Math.max(pace, seconds / maxSeconds);
  if (!(speed > 0 && speed <= FASTEST_PACE)) {
    throw new Error(`speech of ${seconds.toFixed(1)} s cannot be said ${speed.toFixed(1)} times as fast`);
  }
  const paced = syllables.map((spoken) => ({
    ...spoken,
    lead: rounded(spoken.lead / speed),
    consonant: rounded(spoken.consonant / Math.max(speed, 1)),
    voiced: rounded(spoken.voiced / speed),
  }));
  return { kind: 'mandarin', syllables: paced };
}

/** Spoken Chinese text. Options: `pinyin`, `toneChanges`, `pace` and `maxSeconds`; see README.md. */
export function mandarin(text, options = {}) {
  return speak(read(text, options), options);
}

/** A line of verse, as a text or a list of characters, with a breath before its last three characters. */
export const withCaesura = (line) => [...line.slice(0, -3), '、', ...line.slice(-3)].join('');

/** One syllable or final, slow and clear as in a lesson: `syllable('ang', 2)` or `syllable('áng')`. */
export function syllable(written, tone = parseSyllable(written).tone || 1) {
  if (tone !== NEUTRAL) lookUp(FULL_TONES, tone, 'tone');
  const { sound } = parseSyllable(written);
  return speak([{ syllables: [{ sound, tone }], punctuation: '' }], { pace: 0.7 });
}

const INITIAL_NAMES = Object.fromEntries(
  'bo po mo fo de te ne le ge ke he ji qi xi zhi chi shi ri zi ci si yi wu'
    .split(' ')
    .map((name) => [name.slice(0, -1), name]),
);

/** An initial as it is said in school: b as bō, zh as zhī. */
export function initial(letters) {
  return syllable(lookUp(INITIAL_NAMES, letters, 'initial'), 1);
}

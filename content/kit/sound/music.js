// Background music: a tune's melody over a bass and chords that a style makes from its harmony.

import { drumKeyOf, programOf } from './instruments.js';
import { beatsOf, keyOf, parseMelody, semitonesOf } from './notation.js';
import { lookUp } from './tables.js';
import { TUNES } from './tunes.js';

const SHORTEST_SECONDS = 20;

// Patterns have a sign for each quaver of a four-beat bar; a bar of three uses the first six. 1, 2 and 3
// are the notes of the chord, x is all of them or a drum hit, - holds and . rests.
const STYLES = {
  stroll: { backing: 'guitar', chords: '..x-..x-', bass: '1--.3--.', drum: 'shaker', hits: '..x...x.' },
  bounce: { backing: 'pizzicato', chords: '.x.x.x.x', bass: '1-3-1-3-', drum: 'woodBlock', hits: '......x.' },
  march: { backing: 'piano', chords: '..x...x.', bass: '1-..3-..', drum: 'tambourine', hits: '..x...x.' },
  island: { backing: 'marimba', chords: '.x.xx.x.', bass: '1--3--1-', drum: 'conga', hits: '...x..x.' },
  flow: { backing: 'harp', chords: '12323212', bass: '1-------' },
  ripple: { backing: 'piano', chords: '13231323', bass: '1---1---' },
  waltz: { backing: 'guitar', chords: '..x-x-x-', bass: '1-------' },
  dream: { backing: 'electricPiano', chords: '1-2-3-2-', bass: '1-------', pad: 'x-------' },
};

export const tuneNames = Object.keys(TUNES);
export const styleNames = Object.keys(STYLES);

/** The degree of the chord at each quaver of each bar. */
function harmonyOf({ chords, melody }, name) {
  const bars = melody.split('|').map((bar) => beatsOf(bar).length);
  const written = beatsOf(chords);
  if (written.length !== bars.length || bars.some((beats) => beats !== bars[0])) {
    throw new Error(`the bars of the tune "${name}" do not add up`);
  }
  const length = 2 * bars[0];
  return written.map((bar) =>
    Array.from({ length }, (_, i) => Number(bar[Math.floor((i / length) * bar.length)])),
  );
}

/** The signs of a pattern over all bars, as `{beat, beats, sign, degree}`. A new chord ends a held note. */
function strokesOf(pattern, harmony) {
  const strokes = [];
  harmony.forEach((degrees, bar) => {
    degrees.forEach((degree, quaver) => {
      const beat = (bar * degrees.length + quaver) / 2;
      const [sign, last] = [pattern[quaver], strokes.at(-1)];
      if (sign === '-' && last.degree === degree) last.beats += 0.5;
      else if (sign !== '.')
        strokes.push({ beat, beats: 0.5, degree, sign: sign === '-' ? last.sign : sign });
    });
  });
  return strokes;
}

/** A pattern's notes, each moved into the octave that starts at the key `lowest`. */
function accompany(pattern, harmony, keynote, lowest) {
  const place = (degree) => lowest + ((keynote + semitonesOf(degree) - lowest + 120) % 12);
  return strokesOf(pattern, harmony).flatMap(({ beat, beats, sign, degree }) => {
    const chord = [degree, degree + 2, degree + 4].map(place);
    return (sign === 'x' ? chord : [chord[sign - 1]]).map((key) => ({ beat, beats, key }));
  });
}

/** The voices of one pass, each `{program or drums, velocity, notes: [{beat, beats, key}]}`. */
function arrange(tune, harmony, keynote) {
  const style = lookUp(STYLES, tune.style, 'style');
  const melody = parseMelody(tune.melody).map((note) => ({ ...note, key: keynote + note.semitones }));
  const voice = (instrument, velocity, notes) => ({ program: programOf(instrument), velocity, notes });
  const voices = [
    voice(tune.lead, 96, melody),
    voice(tune.backing ?? style.backing, 56, accompany(style.chords, harmony, keynote, keyOf('G3'))),
    voice('bass', 70, accompany(style.bass, harmony, keynote, keyOf('G2'))),
  ];
  if (style.pad) voices.push(voice('strings', 38, accompany(style.pad, harmony, keynote, keyOf('G3'))));
  if (style.drum) {
    const notes = strokesOf(style.hits, harmony).map((hit) => ({ ...hit, key: drumKeyOf(style.drum) }));
    voices.push({ drums: true, velocity: 42, notes });
  }
  return voices;
}

/** A loop of a tune. `lead`, `backing`, `style` and `tempo` replace its own; `transpose` is in semitones. */
export function music(name, { transpose = 0, ...changes } = {}) {
  const tune = { ...lookUp(TUNES, name, 'tune'), ...changes };
  const harmony = harmonyOf(tune, name);
  const beatSeconds = 60 / tune.tempo;
  const passSeconds = beatsOf(tune.melody).length * beatSeconds;
  const passes = Math.ceil(SHORTEST_SECONDS / passSeconds);
  const tracks = arrange(tune, harmony, keyOf(tune.key) + transpose).map(({ notes, velocity, ...track }) => {
    const playPass = (_, pass) =>
      notes.map(({ beat, beats, key }) => {
        const accent = Number.isInteger(beat) ? 0 : -8;
        return [pass * passSeconds + beat * beatSeconds, beats * beatSeconds * 0.95, key, velocity + accent];
      });
    return { ...track, notes: Array.from({ length: passes }, playPass).flat() };
  });
  return { kind: 'music', loops: true, seconds: passes * passSeconds, tracks };
}

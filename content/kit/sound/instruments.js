// Single notes, drum hits and short phrases.

import { beatsOf, keyOf, parseMelody } from './notation.js';
import { lookUp } from './tables.js';

// General MIDI programs.
const INSTRUMENTS = {
  piano: 0,
  electricPiano: 4,
  harpsichord: 6,
  celesta: 8,
  glockenspiel: 9,
  musicBox: 10,
  vibraphone: 11,
  marimba: 12,
  xylophone: 13,
  bells: 14,
  dulcimer: 15,
  organ: 19,
  accordion: 21,
  harmonica: 22,
  guitar: 24,
  steelGuitar: 25,
  electricGuitar: 27,
  bass: 32,
  violin: 40,
  cello: 42,
  pizzicato: 45,
  harp: 46,
  timpani: 47,
  strings: 48,
  trumpet: 56,
  trombone: 57,
  tuba: 58,
  horn: 60,
  saxophone: 65,
  oboe: 68,
  bassoon: 70,
  clarinet: 71,
  piccolo: 72,
  flute: 73,
  recorder: 74,
  panFlute: 75,
  whistle: 78,
  ocarina: 79,
  banjo: 105,
  zither: 107,
  kalimba: 108,
  steelDrum: 114,
};

// Keys of the General MIDI drum kit.
const DRUMS = {
  kick: 36,
  rim: 37,
  snare: 38,
  clap: 39,
  floorTom: 41,
  hiHat: 42,
  lowTom: 45,
  openHiHat: 46,
  midTom: 47,
  crash: 49,
  highTom: 50,
  ride: 51,
  gong: 52,
  tambourine: 54,
  splash: 55,
  cowbell: 56,
  bongo: 60,
  conga: 63,
  maracas: 70,
  whistle: 72,
  woodBlock: 76,
  triangle: 81,
  shaker: 82,
  sleighBells: 83,
  castanets: 85,
};

const VELOCITY = 100;

export const instrumentNames = Object.keys(INSTRUMENTS);
export const drumNames = Object.keys(DRUMS);

export const programOf = (instrument) => lookUp(INSTRUMENTS, instrument, 'instrument');
export const drumKeyOf = (name) => lookUp(DRUMS, name, 'drum');

/** One key of a General MIDI program, held for most of `seconds`. */
export function programNote(program, key, seconds) {
  return { kind: 'score', seconds, tracks: [{ program, notes: [[0, seconds * 0.85, key, VELOCITY]] }] };
}

/** One note, such as `note('piano', 'C4')`, of at most `seconds`. */
export function note(instrument, pitch, { seconds = 1.6 } = {}) {
  return programNote(programOf(instrument), keyOf(pitch), seconds);
}

/** One hit of a drum, or a rhythm of quavers such as "x.xxx." in which x is a hit. */
export function drum(name, { rhythm = 'x', tempo = 120, ring = 1.6 } = {}) {
  const step = 30 / tempo;
  const hits = [...rhythm.matchAll(/x/g)].map(({ index }) => index * step);
  const notes = hits.map((start, i) => [
    start,
    (hits[i + 1] ?? start + ring) - start,
    drumKeyOf(name),
    VELOCITY,
  ]);
  return { kind: 'score', seconds: hits.at(-1) + ring, tracks: [{ drums: true, notes }] };
}

/** A melody in numbered notation (notation.js), or a list of them that sound together. 1 is `key`. */
export function phrase(instrument, melodies, { key = 'C4', tempo = 120, ring = 0.6 } = {}) {
  const voices = [melodies].flat();
  const beatSeconds = 60 / tempo;
  const tracks = voices.map((melody) => ({
    program: programOf(instrument),
    notes: parseMelody(melody).map(({ beat, beats, semitones }) => [
      beat * beatSeconds,
      beats * beatSeconds,
      keyOf(key) + semitones,
      VELOCITY,
    ]),
  }));
  const beats = Math.max(...voices.map((melody) => beatsOf(melody).length));
  return { kind: 'score', seconds: beats * beatSeconds + ring, tracks };
}

// Numbered notation. Beats are parted by spaces and bars by "|". 1 to 7 are the notes of the major scale,
// with ' for the octave above and , for the octave below; 0 rests and - holds. The signs written together
// share their beat: "1 23 5 -6" is a crotchet, two quavers, a dotted crotchet and a quaver.

const MAJOR_SCALE = [0, 2, 4, 5, 7, 9, 11];
const LETTERS = { C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11 };
const SIGN = /[1-7][',]*|[0-]/g;

/** The MIDI key of a pitch such as "C4" (middle C, 60), "F#3" or "Bb5". A number is a key already. */
export function keyOf(pitch) {
  if (Number.isInteger(pitch) && pitch >= 0 && pitch < 128) return pitch;
  const [, letter, accidental, octave] = String(pitch).match(/^([A-G])([#b]?)([0-8])$/) ?? [];
  if (!letter) throw new Error(`unknown pitch "${pitch}"`);
  const semitone = LETTERS[letter] + { '#': 1, b: -1, '': 0 }[accidental];
  return semitone + 12 * (Number(octave) + 1);
}

/** Semitones above the keynote of a degree of the scale; 8 is the octave. */
export function semitonesOf(degree) {
  return MAJOR_SCALE[(degree - 1) % 7] + 12 * Math.floor((degree - 1) / 7);
}

export const beatsOf = (text) => text.split(/[\s|]+/).filter(Boolean);

/** The signs that share one written beat. */
export function signsOf(written) {
  const signs = written.match(SIGN) ?? [];
  if (signs.join('') !== written) throw new Error(`unknown notes "${written}"`);
  return signs;
}

/** The notes of a melody, each `{beat, beats, semitones}`. */
export function parseMelody(text) {
  const notes = [];
  beatsOf(text).forEach((written, beat) => {
    const signs = signsOf(written);
    signs.forEach((sign, index) => {
      const beats = 1 / signs.length;
      const octaves = sign.split("'").length - sign.split(',').length;
      const semitones = sign === '0' ? null : semitonesOf(Number(sign[0])) + 12 * octaves;
      if (sign === '-') notes.at(-1).beats += beats;
      else notes.push({ beat: beat + index * beats, beats, semitones });
    });
  });
  return notes.filter(({ semitones }) => semitones !== null);
}

// Score sheets, whose notes carry the same coloured marks as the keys.
import { canvas, circle, column, lettering, panel, rect, row, times, tone } from '../../../kit/draw.js';
import { beatsOf, signsOf } from '../../../kit/sound/notation.js';

/** The eight keys from the left: the sign of the note, its colour, its name as sung, and its pitch in C major. */
export const KEYS = [
  ['1', 'red', 'do', 0],
  ['2', 'orange', 're', 2],
  ['3', 'yellow', 'mi', 4],
  ['4', 'green', 'fa', 5],
  ['5', 'teal', 'sol', 7],
  ['6', 'blue', 'la', 9],
  ['7', 'purple', 'si', 11],
  ["1'", 'pink', 'do', 12],
].map(([sign, colour, name, semitones]) => ({ sign, colour, name, semitones }));

const MARK = 40;
/** On a sheet the marks are narrower than on the keys, so that a whole phrase fits a line in large print. */
const NOTE_WIDTH = 28;
/** Lines end after whole pairs of bars. */
const BARS_PER_LINE = [2, 4, 6];
const MOST_LINES = 4;
const LARGEST_ZOOM = 1.1;

/** A number on the key's colour. The octave has a dot above its number. */
function mark({ sign, colour }, width) {
  const digit = lettering(sign[0], { size: 34, outline: colour, weight: 0.04 });
  const dot = circle(9, 'white', { stroke: tone(colour).dark, strokeWidth: 2 });
  const face = sign.length > 1 ? column([dot, digit.scale(0.8)], { gap: 0 }) : digit;
  return rect(width, MARK, [tone(colour).light, colour], { radius: width / 2 }).with(face);
}

export const keyMark = (key, size) => mark(key, MARK).fit(size);

function signMark(sign) {
  if (sign === '-') return canvas(18, MARK, rect(14, 4, 'ink', { radius: 2 }));
  if (sign === '0') return canvas(20, MARK, lettering('0', { size: 30 }));
  const key = KEYS.find((candidate) => candidate.sign === sign);
  if (!key) throw new Error(`the note ${sign} is not on the eight keys`);
  return mark(key, NOTE_WIDTH);
}

/** Half beats have a line beneath them. A hold of half a beat is written as a dot after the note before it. */
function beatMarks(beat) {
  const signs = signsOf(beat);
  const isHalved = signs.length > 1;
  const isDotted = isHalved && signs[0] === '-';
  const notes = row(signs.slice(isDotted ? 1 : 0).map(signMark), { gap: 1 });
  const beam = isHalved && rect(notes.width - 6, 3, 'ink').on(notes.width / 2, MARK + 5);
  const marks = canvas(notes.width, MARK + 5, notes.from(0, 0), beam);
  return isDotted ? row([circle(7, 'ink'), marks], { gap: 5 }) : marks;
}

function staff(bars, barsPerLine) {
  const barLine = rect(3, MARK, '#dfb377', { radius: 1 });
  const lines = times(Math.ceil(bars.length / barsPerLine), (i) => {
    const barsOfLine = bars.slice(i * barsPerLine, (i + 1) * barsPerLine);
    return row(
      barsOfLine.flatMap((bar) => [bar, barLine]),
      { gap: 6, align: 0 },
    );
  });
  return column(lines, { gap: 8, align: 0 });
}

/** The lines are broken in the way that gives the largest notes. */
export function scoreSheet([title, melody], width, height, colour) {
  const bars = melody.split('|').map((bar) => row(beatsOf(bar).map(beatMarks), { gap: 3 }));
  const room = [width - 36, height - 64];
  const zoomOf = (lines) => Math.min(room[0] / lines.width, room[1] / lines.height, LARGEST_ZOOM);
  const best = BARS_PER_LINE.filter((barsPerLine) => bars.length / barsPerLine <= MOST_LINES)
    .map((barsPerLine) => staff(bars, barsPerLine))
    .reduce((largest, next) => (zoomOf(next) > zoomOf(largest) ? next : largest));
  return panel(width, height, colour, { border: 6, radius: 22 }).with(
    lettering(title, { size: 24 }).at(width / 2, 27),
    best.scale(zoomOf(best)).at(width / 2, 47 + room[1] / 2),
  );
}

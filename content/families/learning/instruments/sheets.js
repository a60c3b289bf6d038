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
/** Lines end where phrases do. */
const BARS_PER_LINE = [2, 4, 8];
const MOST_LINES = 4;
const LARGEST_ZOOM = 1.1;

/** A number on a disc of the key's colour. The octave has a dot above its number. */
export function keyMark({ sign, colour }, size) {
  const digit = lettering(sign[0], { size: 34, outline: colour, weight: 0.04 });
  const dot = circle(9, 'white', { stroke: tone(colour).dark, strokeWidth: 2 });
  const face = sign.length > 1 ? column([dot, digit.scale(0.8)], { gap: 0 }) : digit;
  return circle(MARK, [tone(colour).light, colour])
    .with(face)
    .fit(size);
}

function signMark(sign) {
  if (sign === '-') return canvas(MARK * 0.6, MARK, rect(16, 4, 'ink', { radius: 2 }));
  if (sign === '0') return canvas(MARK * 0.6, MARK, lettering('0', { size: 30 }));
  const key = KEYS.find((candidate) => candidate.sign === sign);
  if (!key) throw new Error(`the note ${sign} is not on the eight keys`);
  return keyMark(key, MARK);
}

/** Notes that share a beat share a line beneath them. */
function beatMarks(beat) {
  const signs = signsOf(beat);
  const marks = row(signs.map(signMark), { gap: 1 });
  const beam = signs.length > 1 && rect(marks.width - 8, 3, 'ink').on(marks.width / 2, MARK + 5);
  return canvas(marks.width, MARK + 5, marks.from(0, 0), beam);
}

function staff(bars, barsPerLine) {
  const barLine = rect(3, MARK, '#dfb377', { radius: 1 });
  const lines = times(Math.ceil(bars.length / barsPerLine), (i) => {
    const barsOfLine = bars.slice(i * barsPerLine, (i + 1) * barsPerLine);
    return row(
      barsOfLine.flatMap((bar) => [bar, barLine]),
      { gap: 7, align: 0 },
    );
  });
  return column(lines, { gap: 8, align: 0 });
}

/** The lines are broken in the way that gives the largest notes. */
export function scoreSheet([title, melody], width, height, colour) {
  const bars = melody.split('|').map((bar) => row(beatsOf(bar).map(beatMarks), { gap: 4 }));
  const room = [width - 36, height - 62];
  const zoomOf = (lines) => Math.min(room[0] / lines.width, room[1] / lines.height, LARGEST_ZOOM);
  const best = BARS_PER_LINE.filter((barsPerLine) => bars.length / barsPerLine <= MOST_LINES)
    .map((barsPerLine) => staff(bars, barsPerLine))
    .reduce((largest, next) => (zoomOf(next) > zoomOf(largest) ? next : largest));
  return panel(width, height, colour, { border: 6, radius: 22 }).with(
    lettering(title, { size: 24 }).at(width / 2, 27),
    best.scale(zoomOf(best)).at(width / 2, 45 + room[1] / 2),
  );
}

// Text as outlines: Chinese, toned pinyin, IPA, Latin letters and digits.
import { tone } from './colour.js';
import { canvas, hull } from './drawing.js';
import { glyphOf, requireGlyphs } from './font.js';
import { path } from './shapes.js';

// In font sizes, from the baseline: what a full line may cover.
const ASCENT = 0.9;
const DESCENT = 0.24;

// A Latin word or one other character, with any punctuation that must not start a line.
const UNBREAKABLE = /(?:[\p{Script=Latin}\d'’/-]+|.)[，。！？、；：”）,.!? ]*/gu;

/**
 * Text, cropped to its ink.
 * - `colour` is any fill; `outline` names the colour whose shade goes round the letters.
 * - `wrap` breaks lines at that width, as does "\n"; `align` is 0 for left, 0.5 for centred.
 * - `fullLine` keeps the room above and below the letters, so that several pictures share a baseline.
 * - `weight` thickens the strokes; it and `outlineWidth`, `spacing` and `lineHeight` are in font sizes.
 */
export function lettering(text, options = {}) {
  const {
    size = 40,
    outline,
    colour = outline ? 'white' : 'ink',
    wrap = Infinity,
    fullLine = false,
  } = options;
  const { weight = outline ? 0.018 : 0.012, outlineWidth = 0.085 } = options;
  const { spacing = 0, lineHeight = 1.3, align = 0.5 } = options;
  requireGlyphs(String(text));

  const widthOf = (line) => [...line].reduce((x, letter) => x + advanceOf(letter, size, spacing), 0);
  const lines = String(text)
    .split('\n')
    .flatMap((paragraph) => broken(paragraph, (line) => widthOf(line) <= wrap));
  const outlines = lines.flatMap((line, i) =>
    setLine(line, -widthOf(line) * align, i * lineHeight * size, { size, spacing }),
  );
  if (outlines.length === 0) throw new Error('lettering needs some text');

  const [left, inkTop, right, inkBottom] = hull(outlines.flatMap(({ corners }) => corners));
  const top = fullLine ? -ASCENT * size : inkTop;
  const bottom = fullLine ? ((lines.length - 1) * lineHeight + DESCENT) * size : inkBottom;
  const commands = outlines.map((glyph) => glyph.commands).join('');
  const margin = (weight / 2 + (outline ? outlineWidth : 0)) * size;
  const layers = [
    outline && path(commands, null, { stroke: tone(outline).dark, strokeWidth: 2 * margin }),
    path(commands, colour, { stroke: [colour].flat().at(-1), strokeWidth: weight * size }),
  ];
  const placed = layers.map((layer) => layer?.moved(-left, -top));
  return canvas(right - left, bottom - top, placed).pad(margin + 0.5);
}

function advanceOf(letter, size, spacing) {
  return (glyphOf(letter).advance / 1000 + spacing) * size;
}

function broken(paragraph, fits) {
  const lines = [''];
  for (const piece of paragraph.match(UNBREAKABLE) ?? []) {
    if (lines.at(-1) === '' || fits(lines.at(-1) + piece.trimEnd())) lines[lines.length - 1] += piece;
    else lines.push(piece);
  }
  return lines.map((line) => line.trimEnd());
}

/** The path commands and the ink box of each letter, starting at (left, baseline). */
function setLine(line, left, baseline, { size, spacing }) {
  const outlines = [];
  let pen = left;
  for (const letter of line) {
    const { outline, box } = glyphOf(letter);
    const place = (x, y) => [pen + (x * size) / 1000, baseline - (y * size) / 1000];
    const rewrite = (_, x, y) => place(x, y).map((value) => value.toFixed(2));
    if (outline) {
      const commands = outline.replace(/(-?[\d.]+) (-?[\d.]+)/g, rewrite);
      outlines.push({ commands, corners: [place(box.minX, box.minY), place(box.maxX, box.maxY)] });
    }
    pen += advanceOf(letter, size, spacing);
  }
  return outlines;
}

// The one font of the app, as glyph outlines.
import fs from 'node:fs';
import * as fontkit from 'fontkit';

export const FONT_FILE = '/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf';

let font;
const glyphs = new Map();

function loadedFont() {
  if (!font && !fs.existsSync(FONT_FILE)) throw new Error(`no ${FONT_FILE}: install fonts-lxgw-wenkai`);
  return (font ??= fontkit.openSync(FONT_FILE));
}

export function requireGlyphs(text) {
  for (const character of text.replaceAll('\n', '')) {
    if (!loadedFont().hasGlyphForCodePoint(character.codePointAt(0))) {
      throw new Error(`the font has no glyph for "${character}" in "${text}"`);
    }
  }
}

/** Outline, advance and ink box of a character, in thousandths of the font size with y up. */
export function glyphOf(character) {
  if (!glyphs.has(character)) {
    const glyph = loadedFont().glyphForCodePoint(character.codePointAt(0));
    const pieces = piecesOf(glyph._getContours());
    glyphs.set(character, { outline: svgOf(pieces), advance: glyph.advanceWidth, box: inkBox(pieces) });
  }
  return glyphs.get(character);
}

/**
 * The path of a glyph's contours, as fontkit decodes them (composite glyphs resolved), in SVG commands. A
 * point is on the curve or the control point of a quadratic curve, and two control points in a row have a
 * point on the curve halfway between them. We join the points up ourselves, since fontkit 2's path begins a
 * contour that starts and ends off the curve with a needless piece.
 */
function piecesOf(contours) {
  const pieces = [];
  const add = (type, ...points) => pieces.push({ type, args: points.flatMap(({ x, y }) => [x, y]) });
  const halfway = (a, b) => ({ x: (a.x + b.x) / 2, y: (a.y + b.y) / 2, onCurve: true });
  for (const contour of contours) {
    const [first, last] = [contour[0], contour.at(-1)];
    const start = first.onCurve ? first : last.onCurve ? last : halfway(last, first);
    let control = null;
    add('M', start);
    for (let i = first.onCurve ? 1 : 0; i < contour.length; i++) {
      const [before, point] = [i === 0 ? start : contour[i - 1], contour[i]];
      if (!point.onCurve) {
        if (!before.onCurve) add('Q', before, halfway(before, point));
        control = point;
      } else if (before.onCurve) {
        add('L', point);
      } else {
        add('Q', control, point);
        control = null;
      }
    }
    if (control) add('Q', control, start);
    add('Z');
  }
  return pieces;
}

function svgOf(pieces) {
  return pieces
    .map(({ type, args }) => type + args.map((value) => Math.round(value * 100) / 100).join(' '))
    .join('');
}

/** The box of the ends of the pieces and of each curve's turning points; all 0 for a blank. */
function inkBox(pieces) {
  if (pieces.length === 0) return { minX: 0, minY: 0, maxX: 0, maxY: 0 };
  const box = { minX: Infinity, minY: Infinity, maxX: -Infinity, maxY: -Infinity };
  const add = (x, y) => {
    Object.assign(box, { minX: Math.min(box.minX, x), maxX: Math.max(box.maxX, x) });
    Object.assign(box, { minY: Math.min(box.minY, y), maxY: Math.max(box.maxY, y) });
  };
  let [penX, penY] = [0, 0];
  for (const { type, args } of pieces) {
    if (type === 'Z') continue;
    const [x, y] = args.slice(-2);
    add(x, y);
    if (type === 'Q') add(turning(penX, args[0], x), turning(penY, args[1], y));
    [penX, penY] = [x, y];
  }
  return box;
}

/** Where a quadratic curve from `start` to `end` turns back along one axis, or its end if it does not. */
function turning(start, control, end) {
  const t = (start - control) / (start - 2 * control + end);
  return t > 0 && t < 1 ? start + t * (control - start) : end;
}

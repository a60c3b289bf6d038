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
    glyphs.set(character, { outline: glyph.path.toSVG(), advance: glyph.advanceWidth, box: glyph.path.bbox });
  }
  return glyphs.get(character);
}

import { canvas } from './drawing.js';
import { row } from './layout.js';
import { lettering } from './lettering.js';

const GAP = 2;

/**
 * Adds the bitmap font `name` ("x.fnt", in the usual text format) and its page "x.png". Every character gets the
 * same cell, so that a changing number stands still. `draw` makes the drawing of one character; the default is
 * lettering with the remaining options.
 */
export function bitmapFont(assets, name, { characters = '0123456789', draw, ...style } = {}) {
  const letters = [...characters];
  const glyphs = letters.map(draw ? (letter) => draw(letter) : (letter) => lettering(letter, style));
  const [width, height] = ['width', 'height'].map((side) =>
    Math.ceil(Math.max(...glyphs.map((g) => g[side]))),
  );
  const page = row(
    glyphs.map((glyph) => canvas(width, height, glyph)),
    { gap: GAP },
  );
  const face = name.replace(/\.fnt$/, '');
  const describe = (letter, i) =>
    `char id=${letter.codePointAt(0)} x=${i * (width + GAP)} y=0 width=${width} height=${height} ` +
    `xoffset=0 yoffset=0 xadvance=${width} page=0 chnl=15`;
  const lines = [
    `info face="${face}" size=${height} unicode=1 padding=0,0,0,0 spacing=${GAP},${GAP}`,
    `common lineHeight=${height} base=${height} scaleW=${page.width} scaleH=${height} pages=1 packed=0`,
    `page id=0 file="${face}.png"`,
    `chars count=${letters.length}`,
    ...letters.map(describe),
  ];
  assets.picture(`${face}.png`, page);
  assets.file(`${face}.fnt`, `${lines.join('\n')}\n`);
}

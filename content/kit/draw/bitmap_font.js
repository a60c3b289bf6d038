import { canvas } from './drawing.js';
import { row } from './layout.js';
import { lettering } from './lettering.js';

const DIGITS = [...'0123456789'];
const GAP = 2;

/**
 * Adds the bitmap font `name` ("x.fnt", in the usual text format) and its page "x.png". Every digit gets the
 * same cell, so that a changing number stands still. `draw` makes the drawing of one digit; the default is
 * lettering with the remaining options.
 */
export function bitmapFont(assets, name, { draw, ...style }) {
  const glyphs = DIGITS.map((digit) => (draw ? draw(digit) : lettering(digit, style)));
  const [width, height] = ['width', 'height'].map((side) =>
    Math.ceil(Math.max(...glyphs.map((g) => g[side]))),
  );
  const page = row(
    glyphs.map((glyph) => canvas(width, height, glyph)),
    { gap: GAP },
  );
  const face = name.replace(/\.fnt$/, '');
  const describe = (digit, i) =>
    `char id=${digit.codePointAt(0)} x=${i * (width + GAP)} y=0 width=${width} height=${height} ` +
    `xoffset=0 yoffset=0 xadvance=${width} page=0 chnl=15`;
  const lines = [
    `info face="${face}" size=${height} unicode=1 padding=0,0,0,0 spacing=${GAP},${GAP}`,
    `common lineHeight=${height} base=${height} scaleW=${page.width} scaleH=${height} pages=1 packed=0`,
    `page id=0 file="${face}.png"`,
    `chars count=${DIGITS.length}`,
    ...DIGITS.map(describe),
  ];
  assets.picture(`${face}.png`, page);
  assets.file(`${face}.fnt`, `${lines.join('\n')}\n`);
}

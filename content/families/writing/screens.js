// The frames, buttons and list items that the four writing families have in common.
import {
  canvas,
  column,
  lettering,
  panel,
  plate,
  rect,
  roundButton,
  textButton,
  tone,
} from '../../kit/draw.js';
import { PAPER, characterSquare, fourLines } from './copybook.js';

const PAD_SIZE = 400;
const PAD_EDGE = 14;
const PAD_PAPER = PAD_SIZE - 2 * PAD_EDGE;

/** A board of the same white as the paper, so that an opaque model lies on it without an edge. */
export function paperBoard(width, height, colour, options = {}) {
  return panel(width, height, colour, { fill: PAPER, ...options });
}

/** The writing area, ruled for characters and digits. */
export function squarePad(colour) {
  return pad(characterSquare(PAD_PAPER), colour);
}

/** The writing area, ruled for letters. */
export function linedPad(colour) {
  return pad(fourLines(PAD_PAPER, PAD_PAPER, 300).rounded(12), colour);
}

function pad(paper, colour) {
  const { light, main } = tone(colour);
  return rect(PAD_SIZE, PAD_SIZE, [light, main], { radius: 24, stroke: 'white', strokeWidth: 5 }).with(paper);
}

// A button is drawn at the size that the child sees, and enlarged by the scale at which its scene shows it.

function pill(text, colour, sign, width) {
  return textButton(text, colour, { width, height: 58, sign });
}

function captionedDisc(text, colour, sign) {
  return column([roundButton(sign, colour, 72), lettering(text, { size: 22, outline: colour })], { gap: 0 });
}

/** "<prefix>_btn_write.png" and "<prefix>_btn_record.png", which lead to the pad and to the saved pages. */
export function addWayButtons(assets, prefix, { shownAt, width = 140 }) {
  assets.picture(`${prefix}_btn_write.png`, pill('写字', 'green', 'pencil', width).scale(1 / shownAt));
  assets.picture(`${prefix}_btn_record.png`, pill('记录', 'orange', 'list', width).scale(1 / shownAt));
}

/** The clear and save buttons of a pad: discs where they stand between model and pad, else pills. */
export function addPadButtons(assets, family, { shownAt, discs = false }) {
  const button = (...look) => (discs ? captionedDisc(...look) : pill(...look, 122)).scale(1 / shownAt);
  assets.picture(`game${family}write_btn_clear.png`, button('擦掉', 'orange', 'eraser'));
  assets.picture(`game${family}write_btn_save.png`, button('保存', 'green', 'tick'));
}

/** "<name>.png" and its pressed face "<name>_light.png", from `draw(colour)`. */
export function addListItem(assets, name, colour, draw) {
  assets.picture(`${name}.png`, draw(colour));
  assets.picture(`${name}_light.png`, draw('orange'));
}

/** A tall list item with a dark band at its top, for a white title. Lists show it at about 168 x 350. */
export function bandedItem(colour) {
  const [width, height] = [168, 350];
  const sheet = canvas(
    width - 8,
    height - 8,
    rect(width - 8, height - 8, tone(colour).dark, { radius: 14 }),
    rect(width - 16, height - 48, '#fff6e0', { radius: 11 }).on(width / 2 - 4, height - 12),
  );
  return rect(width, height, 'white', { radius: 18 }).with(sheet).stretch(420, 740);
}

/** A glossy plate with a paper window in it. */
export function windowed(width, height, colour, edge) {
  const paper = rect(width - 2 * edge, height - 2.4 * edge, PAPER, { radius: edge });
  return plate(width, height, colour, { radius: edge * 2 }).with(paper.from(edge, edge));
}

// What the dragging games have in common: boards, stickers and their shadows, word cards and spoken feedback.
import { labelled, lettering, lighten, panel } from '../../kit/draw.js';
import { mandarin } from '../../kit/sound/index.js';

const RIM = 3;

/** A word's picture with a white rim, so that it stands out anywhere. It fits a square of `size`. */
export function sticker(word, size) {
  return word.picture(size - 2 * (RIM + 1)).outline(RIM);
}

/** As large as the sticker of the same size. A `solid` one loses the faint parts, such as glows and steam. */
export function shadowOf(word, size, { solid = false } = {}) {
  const picture = word.picture(size - 2 * (RIM + 1));
  return (solid ? picture.solid() : picture).silhouette('#5b5273').pad(RIM + 1);
}

/** A calm surface in a pale shade of its border's colour. */
export function board(width, height, colour) {
  return panel(width, height, colour, { border: 6, fill: [lighten(colour, 0.9), lighten(colour, 0.76)] });
}

export function chineseCard(text, width, height) {
  return labelled(lettering(text, { size: height * 0.5, weight: 0.025 }), width, height, 'yellow');
}

export function englishCard(text, width, height) {
  const letters = lettering(text, { size: height * 0.46, outline: 'blue', fullLine: true });
  return labelled(letters, width, height, 'blue');
}

const PRAISE = [
  '真棒！',
  '太好了！',
  '你真聪明！',
  '做得好！',
  '好厉害！',
  '完全正确！',
  '真了不起！',
  '你真行！',
];

/** The sounds "<prefix>1.mp3", "<prefix>2.mp3" and so on, each a spoken line. */
export function addLines(assets, prefix, lines) {
  lines.forEach((text, i) => assets.sound(`${prefix}${i + 1}.mp3`, mandarin(text)));
}

export function addPraise(assets, prefix) {
  addLines(assets, prefix, PRAISE);
}

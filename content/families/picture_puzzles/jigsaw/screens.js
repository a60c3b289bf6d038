// What the picture puzzles have in common.
import {
  banner,
  canvas,
  grid,
  icon,
  labelled,
  lettering,
  panel,
  rect,
  row,
  textButton,
  times,
} from '../../../kit/draw.js';
import { effect, mandarin, sequence } from '../../../kit/sound/index.js';

/** A picture as it shows before any piece lies on it. */
export function paled(picture) {
  return picture.with(rect(picture.width, picture.height, '#fffaf0', { opacity: 0.66 }));
}

export function addJigsawSounds(assets, prefix) {
  assets.sound(`${prefix}right.mp3`, sequence(effect('snap'), effect('right')));
  assets.sound(`${prefix}finish.mp3`, effect('magic'));
  assets.sound(`${prefix}nizhenbang.mp3`, mandarin('你真棒！'));
}

/** The buttons cover all but its heading. */
export function pieceCountPanel(width, height, colour) {
  return canvas(
    width,
    height,
    panel(width - 50, height - 70, colour).on(width / 2, height),
    icon('puzzle-piece', 64)
      .outline(3)
      .at(width / 2, 36),
    banner('拼几块？', colour, { width, height: 80 }).from(0, 48),
  );
}

/** Shows its cut as well as its number, for a child who cannot read. */
export function pieceCountButton(side, colour, { width, height }) {
  const square = rect(36 / side, 36 / side, 'white', { radius: 2 });
  const cut = grid(
    times(side * side, () => square),
    side,
    { gap: 2.5 },
  ).fit(height * 0.56);
  const count = lettering(`${side * side}块`, { size: height * 0.56, outline: colour });
  const face = row([cut, canvas(height * 1.6, count.height, count)], { gap: height * 0.2 });
  return labelled(face, width, height, colour, { radius: height / 2 });
}

export function closeButton(size) {
  return textButton('返回', 'red', { ...size, sign: 'close' });
}

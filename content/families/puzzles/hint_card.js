// The card that explains a puzzle before its first gate. A tap anywhere on it starts the game.
import {
  banner,
  canvas,
  column,
  crossMark,
  lettering,
  line,
  panel,
  pointingFinger,
  polar,
  polygon,
  row,
  textButton,
  tickMark,
} from '../../kit/draw.js';

export const FINGER = pointingFinger(46);
export const RIGHT = tickMark(38);
export const WRONG = crossMark(38);

/** An arrow from one [x, y] to another, bent through `via`. */
export function arrow(from, via, to, colour = 'orange') {
  const heading = (Math.atan2(to[0] - via[0], via[1] - to[1]) * 180) / Math.PI;
  const head = [0, 120, 240].map((corner) => polar(...to, 8, heading + corner));
  return [
    line(`M${from}Q${via} ${to}`, colour, 5),
    polygon(head, colour, { stroke: colour, strokeWidth: 3 }),
  ];
}

/** `steps` are pairs of a picture, about 190 by 150, and its caption. The card is 660 by 356 as it is shown. */
export function hintCard(heading, colour, steps) {
  const captioned = steps.map(([picture, caption]) =>
    column([picture, lettering(caption, { size: 21, fullLine: true }).within(picture.width, 40)]),
  );
  return canvas(
    660,
    356,
    panel(660, 304, colour).from(0, 30),
    banner(heading, colour, { width: 380, height: 68 }).at(330, 34),
    row(captioned, { gap: 14, align: 0 }).at(330, 178),
    textButton('开始', 'green', { width: 170, height: 62, sign: 'play' }).at(330, 325),
  );
}

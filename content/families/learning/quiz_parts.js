// What the three quizzes draw alike.
import { canvas, darken, rect, roundButton, tone } from '../../kit/draw.js';

export const tickMark = (size) => roundButton('tick', 'green', size);
export const crossMark = (size) => roundButton('close', 'red', size);

/** A dark pill with `sign` at its left. The game writes a white number a little right of its centre. */
export function counterPlate(sign, width, height, colour = 'navy') {
  const pill = rect(width - height * 0.2, height * 0.8, [tone(colour).main, darken(colour, 0.4)], {
    radius: height,
    stroke: 'white',
    strokeWidth: height * 0.05,
  });
  return canvas(
    width,
    height,
    pill.at(width, height / 2, [1, 0.5]),
    sign.fit(height).at(height / 2, height / 2),
  );
}

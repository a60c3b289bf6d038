// Coins, and the points that rise from what was collected.
import { canvas, circle, ellipse, lettering, row, sparkle, star, tone } from '../../kit/draw.js';

export function coin(size) {
  const { light, main, dark } = tone('yellow');
  return circle(100, [light, main], { stroke: dark, strokeWidth: 6 })
    .with(circle(72, [main, light], { stroke: '#e59a12', strokeWidth: 4 }), star(50, '#fff3b8'))
    .fit(size);
}

/** Four frames of 49 x 44, side by side. */
export function spinningCoin() {
  // It rocks to and fro, showing its rim, for a coin seen edge on is no more than a stick.
  const turned = (side) => {
    const rim = ellipse(34, 42, ['#f0a81c', '#c77d0a'], { stroke: tone('yellow').dark, strokeWidth: 2 });
    return [
      rim.at(24.5 + 3 * side, 22),
      coin(42)
        .stretch(34, 42)
        .at(24.5 - 2 * side, 22),
    ];
  };
  const gleaming = [coin(42), sparkle(16).at(37, 9)];
  const frames = [coin(42), turned(1), gleaming, turned(-1)].map((layers) => canvas(49, 44, layers));
  return row(frames, { gap: 0 });
}

export function pointsPicture(points) {
  return lettering(`+${points}`, { size: 60, outline: 'orange' });
}

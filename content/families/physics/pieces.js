// Pictures that the side-scrolling games have in common.
import {
  canvas,
  circle,
  ellipse,
  grid,
  icon,
  lettering,
  line,
  rect,
  row,
  roundButton,
  sparkle,
  star,
  tone,
} from '../../kit/draw.js';
import { tileset } from '../../kit/tilemap.js';
import { resultPicture } from '../../shared/pictures.js';

/** The tile inside a copy of its outermost pixels, so that its neighbours never bleed in when it is enlarged. */
function withApron(tile) {
  const { width, height } = tile;
  const sides = [
    tile.crop(0, 0, width, 1).from(1, 0),
    tile.crop(0, height - 1, width, 1).from(1, height + 1),
  ];
  const tall = canvas(width + 2, height + 2, sides, tile.rounded(0));
  const edge = (x) => tall.crop(x, 0, 1, height + 2);
  return tall.with(edge(1).from(0, 0), edge(width).from(width + 1, 0));
}

/**
 * Adds a sheet of tiles, numbered from `firstGid`, and returns its tileset for tileMap(). A tile that
 * is null leaves its number unused. Only a sheet that is `shown` by the game needs aprons.
 */
export function addTileSheet(assets, name, tiles, { tileWidth, tileHeight = tileWidth, firstGid, shown }) {
  const columns = Math.min(tiles.length, 8);
  const rows = Math.ceil(tiles.length / columns);
  const cells = tiles.map((tile) => canvas(tileWidth, tileHeight, tile?.within(tileWidth, tileHeight)));
  assets.picture(name, grid(shown ? cells.map(withApron) : cells, columns, { gap: 0, align: 0 }));
  const margin = shown ? 1 : 0;
  return tileset(name, { tileWidth, tileHeight, firstGid, columns, rows, margin, spacing: 2 * margin });
}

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

export function distantBird() {
  return canvas(28, 12, line('M2 6Q8 -1 14 9Q20 -1 26 6', '#4f7fb8', 2.5));
}

/**
 * A sign at the left of a dark pill. The games show it at 0.45 and centre a white number 12 pixels
 * right of its middle.
 */
export function counterPlate(sign) {
  const pill = rect(226, 72, 'navy', { radius: 36, opacity: 0.72 });
  const rim = rect(226, 72, null, { radius: 36, stroke: 'white', strokeWidth: 5 });
  return canvas(270, 92, pill.at(132, 46), rim.at(132, 46), sign.fit(76).outline(5).at(46, 46));
}

export function pointsPicture(points) {
  return lettering(`+${points}`, { size: 60, outline: 'orange' });
}

/** The left, right and jump buttons of a family. */
export function addWalkingButtons(assets, family, size) {
  assets.picture(`game${family}_gamebtn_left.png`, roundButton('back', 'blue', size));
  assets.picture(`game${family}_gamebtn_right.png`, roundButton('forward', 'blue', size));
  assets.picture(`game${family}_gamebtn_jump.png`, roundButton('up', 'orange', size));
}

export function gatePlate() {
  return counterPlate(icon('triangular-flag'));
}

/** The result pictures and buttons of a family that has its own. */
export function addResultPanel(assets, family, outcomes) {
  for (const outcome of outcomes) {
    // Raised, because these families' buttons sit higher than the usual ones.
    const panel = resultPicture(outcome).scale(0.66);
    assets.picture(
      `game${family}_game_${outcome}.png`,
      canvas(panel.width, panel.height + 40, panel.from(0, 0)),
    );
  }
  assets.picture(`game${family}_btn_main.png`, roundButton('menu', 'blue', 92));
  assets.picture(`game${family}_btn_retry.png`, roundButton('retry', 'orange', 92));
  assets.picture(`game${family}_btn_start.png`, roundButton('skip', 'green', 92));
}

export function crate(size) {
  const [wood, grain, edge] = ['#e9b46a', '#c98d45', '#7d4c1f'];
  const braces = ['M16 16L84 84', 'M84 16L16 84'].flatMap((d) => [line(d, edge, 17), line(d, wood, 11)]);
  const nails = [11, 89].flatMap((x) => [11, 89].map((y) => ellipse(5, 5, edge).at(x, y)));
  return rect(100, 100, grain, { radius: 6, stroke: edge, strokeWidth: 4 })
    .with(
      braces,
      rect(94, 94, null, { stroke: wood, strokeWidth: 13 }),
      rect(70, 70, null, { stroke: edge, strokeWidth: 3 }),
      nails,
    )
    .fit(size);
}

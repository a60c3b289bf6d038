// The pictures that tile maps are cut from.
import { canvas, grid } from '../../kit/draw.js';
import { tileset } from '../../kit/tilemap.js';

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

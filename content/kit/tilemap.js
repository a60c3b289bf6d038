// Turns readable level sources (text grids and object lists) into standard TMX maps, which the
// Tiled editor opens and `tmxrasterizer` draws.
//
//   const level = grid(`
//     ....*....
//     .H.......
//     ####.####`);
//   tileMap({
//     tileWidth: 32,
//     tilesets: [tileset('game101_tiles.png', { tileWidth: 32, columns: 13, rows: 1 })],
//     layers: { blocks: tileLayer(level, { '#': 4, '*': 7, H: 10 }) },
//     objects: { objs: [{ name: 'lift', type: 96, x: 128, y: 0, width: 64, height: 32 }] },
//   });

const EMPTY = '.';

/** A rectangle of characters. Row 0 is the top row, as in the source text and in a TMX file. */
class Grid {
  constructor(lines) {
    this.lines = lines;
    this.rows = lines.length;
    this.columns = lines[0].length;
  }

  /** The character of a cell, or undefined outside the grid. */
  at(column, row) {
    return this.lines[row]?.[column];
  }

  /** Every cell that holds one of `symbols`, in reading order. */
  find(symbols) {
    const cells = this.lines.flatMap((line, row) =>
      [...line].map((symbol, column) => ({ symbol, column, row })),
    );
    return cells.filter((cell) => symbols.includes(cell.symbol));
  }

  /** Stops the build unless the grid has this size and no character but `symbols` and '.'. */
  check(name, { columns, rows, symbols }) {
    if (this.columns !== columns || this.rows !== rows) {
      throw new Error(`${name} is ${this.columns} x ${this.rows}, not ${columns} x ${rows}`);
    }
    const stray = [...this.lines.join('')].find((c) => c !== EMPTY && !symbols.includes(c));
    if (stray) throw new Error(`${name} holds the unknown symbol '${stray}'`);
    return this;
  }
}

/**
 * Reads a text grid; indentation is ignored and '.' is an empty cell. A long level is written as
 * several bands with a blank line between them, which are joined from left to right.
 */
export function grid(text) {
  const bands = text
    .trim()
    .split(/\n\s*\n/)
    .map((band) => band.split('\n').map((line) => line.trim()));
  for (const band of bands) {
    const ragged = band.find((line) => line.length !== band[0].length);
    if (ragged) throw new Error(`grid line '${ragged}' is not ${band[0].length} cells long`);
    if (band.length !== bands[0].length) {
      throw new Error(`the grid band that ends in '${band.at(-1)}' is not ${bands[0].length} high`);
    }
  }
  return new Grid(bands[0].map((_, row) => bands.map((band) => band[row]).join('')));
}

/**
 * The tile numbers of one layer, row by row. `legend` maps a symbol to its number, or to a function
 * (column, row) => number for tiles that depend on their neighbours. Other symbols stay empty, so
 * one grid can feed several layers.
 */
export function tileLayer(level, legend) {
  return level.lines.map((line, row) =>
    [...line].map((symbol, column) => {
      const tile = legend[symbol] ?? 0;
      return typeof tile === 'function' ? tile(column, row) : tile;
    }),
  );
}

function escaped(value) {
  return String(value).replace(/[&<>"]/g, (c) => `&#${c.charCodeAt(0)};`);
}

/** An XML element as a list of lines; attributes that are undefined are left out. */
function element(tag, attributes, children = []) {
  const pairs = Object.entries(attributes)
    .filter(([, value]) => value !== undefined)
    .map(([key, value]) => ` ${key}="${escaped(value)}"`);
  const start = `<${tag}${pairs.join('')}`;
  if (children.length === 0) return [`${start}/>`];
  return [`${start}>`, ...children.flat().map((line) => ` ${line}`), `</${tag}>`];
}

/**
 * Tiles cut from one picture, numbered from `firstGid` in reading order. `spacing` is the gap between
 * two tiles and `margin` the border round them all.
 */
export function tileset(picture, { tileWidth, tileHeight = tileWidth, columns, rows, ...rest }) {
  const { firstGid = 1, spacing = 0, margin = 0 } = rest;
  const extent = (count, size) => count * (size + spacing) - spacing + 2 * margin;
  const attributes = {
    firstgid: firstGid,
    name: picture.replace(/\.\w+$/, ''),
    tilewidth: tileWidth,
    tileheight: tileHeight,
    spacing,
    margin,
    tilecount: columns * rows,
    columns,
  };
  const image = {
    source: picture,
    width: extent(columns, tileWidth),
    height: extent(rows, tileHeight),
  };
  return element('tileset', attributes, [element('image', image)]);
}

function layerElement(name, tiles) {
  const csv = tiles.map((row) => row.join(',')).join(',\n');
  const size = { width: tiles[0].length, height: tiles.length };
  return element('layer', { name, ...size }, [element('data', { encoding: 'csv' }, [csv])]);
}

/** TMX measures an object's top edge from the top of the map. */
function objectElement({ name, type, x, y, width = 0, height = 0 }, mapHeight) {
  return element('object', { name, type, x, y: mapHeight - y - height, width, height });
}

/**
 * The text of a TMX file. `layers` maps names to tileLayer() results, bottom layer first, and gives
 * the map its size unless `columns` and `rows` do. `tilesets` come in the order of their numbers.
 * `objects` maps group names to lists of { name, type, x, y, width, height }, where x, y is the
 * bottom left corner with y up, just as the game reads it.
 */
export function tileMap({ tileWidth, tileHeight = tileWidth, ...map }) {
  const { tilesets = [], layers = {}, objects = {} } = map;
  const [bottomLayer] = Object.values(layers);
  const { columns = bottomLayer[0].length, rows = bottomLayer.length } = map;
  const attributes = {
    version: '1.10',
    orientation: 'orthogonal',
    renderorder: 'right-down',
    width: columns,
    height: rows,
    tilewidth: tileWidth,
    tileheight: tileHeight,
  };
  const groups = Object.entries(objects).map(([name, list]) => {
    const members = list.map((object) => objectElement(object, rows * tileHeight));
    return element('objectgroup', { name }, members);
  });
  const tileLayers = Object.entries(layers).map(([name, tiles]) => layerElement(name, tiles));
  const lines = element('map', attributes, [...tilesets, ...tileLayers, ...groups]);
  return ['<?xml version="1.0" encoding="UTF-8"?>', ...lines, ''].join('\n');
}

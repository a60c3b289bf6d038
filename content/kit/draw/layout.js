// Drawings side by side.
import { times } from '../lists.js';
import { canvas } from './drawing.js';

const sum = (numbers) => numbers.reduce((total, number) => total + number, 0);

/** `align` is 0 for the tops, 0.5 for the middles and 1 for the bottoms. */
export function row(drawings, { gap = 8, align = 0.5 } = {}) {
  const items = drawings.filter(Boolean);
  const leftOf = (index) => sum(items.slice(0, index).map((item) => item.width + gap));
  const height = Math.max(...items.map((item) => item.height));
  const layers = items.map((item, i) => item.at(leftOf(i), height * align, [0, align]));
  return canvas(leftOf(items.length) - gap, height, layers);
}

/** `align` is 0 for the left edges, 0.5 for the middles and 1 for the right edges. */
export function column(drawings, { gap = 8, align = 0.5 } = {}) {
  const items = drawings.filter(Boolean);
  const topOf = (index) => sum(items.slice(0, index).map((item) => item.height + gap));
  const width = Math.max(...items.map((item) => item.width));
  const layers = items.map((item, i) => item.at(width * align, topOf(i), [align, 0]));
  return canvas(width, topOf(items.length) - gap, layers);
}

/** Equal cells, row by row. A short last row is centred, or with `align: 0` starts at the left. */
export function grid(drawings, columns, { gap = 8, align = 0.5 } = {}) {
  const width = Math.max(...drawings.map((item) => item.width));
  const height = Math.max(...drawings.map((item) => item.height));
  const cells = drawings.map((item) => canvas(width, height, item));
  const rows = times(Math.ceil(cells.length / columns), (i) => cells.slice(i * columns, (i + 1) * columns));
  return column(
    rows.map((cellsOfRow) => row(cellsOfRow, { gap })),
    { gap, align },
  );
}

/** `count` copies, easy to count and as large as the box allows. */
export function several(drawing, count, width, height = width) {
  const copies = times(count, () => drawing);
  const grids = times(count, (i) => grid(copies, i + 1, { gap: drawing.width * 0.1 }));
  const zoom = (candidate) => Math.min(width / candidate.width, height / candidate.height);
  return grids.reduce((best, next) => (zoom(next) > zoom(best) ? next : best)).fit(width, height);
}

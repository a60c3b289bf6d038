// Lays a course's list of roads out on the runner's grid of 400 x 16 cells.
import { range, times } from '../../../kit/draw.js';

const COLUMNS = 400;
const ROWS = 16;
export const COURSE_SIZE = { columns: COLUMNS, rows: ROWS };
const HERO_COLUMN = 2;
const FLAG_COLUMN = 392;
const GID = { left: 2, centre: 3, right: 4, hero: 5, coin: 6, firstEnemy: 7, flag: 12 };

/** The path of a jump over a gap or an enemy, as [cells from its middle, cells above the road]. */
const ARC = [[-2, 3], [0, 5], [2, 3]]; // prettier-ignore

export function layOutCourse(roads) {
  const tiles = times(ROWS, () => Array(COLUMNS).fill(0));
  const put = (column, height, gid) => (tiles[ROWS - 1 - height][column] = gid);
  const arc = (middle, height) => ARC.forEach(([x, y]) => put(middle + x, height + y - 1, GID.coin));

  let start = 0;
  for (const [height, things, gap] of roads) {
    if (start + things.length > FLAG_COLUMN) throw new Error(`the road '${things}' runs past the flag`);
    const end = gap ? start + things.length - 1 : COLUMNS - 1;
    for (const column of range(start + 1, end - 1)) put(column, height - 1, GID.centre);
    put(start, height - 1, GID.left);
    put(end, height - 1, GID.right);

    [...things].forEach((thing, i) => {
      if (thing === 'o') put(start + i, height, GID.coin);
      if (!'1234'.includes(thing)) return;
      put(start + i, height, GID.firstEnemy + Number(thing) - 1);
      arc(start + i, height);
    });
    if (gap) arc(end + Math.ceil(gap / 2), height);
    start = end + 1 + gap;
  }
  put(HERO_COLUMN, roads[0][0], GID.hero);
  put(FLAG_COLUMN, roads.at(-1)[0], GID.flag);
  return tiles;
}

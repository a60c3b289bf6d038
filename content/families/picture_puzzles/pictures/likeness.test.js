import assert from 'node:assert/strict';
import { test } from 'node:test';
import { icon, rect } from '../../../kit/draw.js';
import { barestTwin } from './likeness.js';

test('two cells of plain sky are found until something flies in one', () => {
  const cut = { columns: 3, rows: 1 };
  const sky = rect(300, 100, ['#4db8ff', '#e4f8ff']).with(icon('kite', 70).at(50, 50));
  assert.equal(barestTwin(sky.pixels(), cut).column, 1);
  assert.ok(barestTwin(sky.with(icon('honeybee', 12).at(250, 50)).pixels(), cut), 'a speck is not enough');
  assert.equal(barestTwin(sky.with(icon('honeybee', 62).at(250, 50)).pixels(), cut), undefined);
});

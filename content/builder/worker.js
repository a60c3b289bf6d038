// A process of the pool: it runs content modules and renders their pictures and sounds into the cache.
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { Assets } from './assets.js';
import { Cache } from './cache.js';

const TASKS = {
  async plan({ script, renderers }, cache) {
    const assets = new Assets(cache, renderers);
    const { default: describe } = await import(pathToFileURL(script));
    if (typeof describe !== 'function') throw new Error('a module must export a default function (assets)');
    await describe(assets);
    return assets.plan();
  },

  async pictures({ jobs }, cache) {
    const { encodePictureAndHalf } = await import('../kit/draw/raster.js');
    for (const { key, halfKey, svg, density } of jobs) {
      const [whole, half] = encodePictureAndHalf(svg, path.extname(key), density);
      cache.put(key, whole);
      cache.put(halfKey, half);
    }
  },

  async sounds({ jobs }, cache) {
    const { renderSounds } = await import('../kit/sound/render.js');
    const drafts = jobs.map(({ key, recipe }) => ({ key, recipe, file: cache.draftOf(key) }));
    await renderSounds(drafts);
    for (const { key, file } of drafts) cache.commit(key, file);
  },
};

/** The message and the calls that led to it, without those of the builder and of Node itself. */
function explain(error) {
  const lines = String(error.stack ?? error).split('\n');
  return lines.filter((line) => !/^\s+at .*(node:|\/builder\/|<anonymous>)/.test(line)).join('\n');
}

Error.stackTraceLimit = 30;
process.on('message', async ({ task, input }) => {
  try {
    process.send({ result: await TASKS[task](input, new Cache(input.cacheDir)) });
  } catch (error) {
    process.send({ error: explain(error) });
  }
});

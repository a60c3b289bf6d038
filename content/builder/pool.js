import { fork } from 'node:child_process';
import { once } from 'node:events';
import os from 'node:os';

/**
 * Runs the tasks of worker.js on every core. Workers start on demand. They are processes, not threads, so that
 * a crash in a native library fails one task, by name, instead of the whole builder.
 */
export class Pool {
  #idle = [];
  #waiting = [];
  #unstarted = os.cpus().length || 1;

  async run(task, input) {
    const worker = await this.#acquire();
    const answered = new AbortController();
    worker.send({ task, input });
    const [answer] = await Promise.race([
      once(worker, 'message', answered),
      once(worker, 'exit', answered).then(() => [{ error: 'the renderer crashed', crashed: true }]),
    ]);
    answered.abort();
    this.#release(answer.crashed ? startWorker() : worker);
    if (answer.error) throw new Error(answer.error);
    return answer.result;
  }

  /** To be called when no task is running. */
  close() {
    for (const worker of this.#idle.splice(0)) worker.kill();
  }

  #acquire() {
    if (this.#idle.length > 0) return this.#idle.pop();
    if (this.#unstarted === 0) return new Promise((resolve) => this.#waiting.push(resolve));
    this.#unstarted--;
    return startWorker();
  }

  #release(worker) {
    if (this.#waiting.length > 0) this.#waiting.shift()(worker);
    else this.#idle.push(worker);
  }
}

function startWorker() {
  return fork(new URL('./worker.js', import.meta.url), { serialization: 'advanced', execArgv: [] });
}

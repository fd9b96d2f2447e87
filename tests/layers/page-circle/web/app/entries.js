import { state } from './store.js';
import { markStale } from './results.js';

export function caseOf() { markStale(); return state; }

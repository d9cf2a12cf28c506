// The statistics table's layout: its columns, scope and sort. The workspace
// saves and restores it; `revision` rises on the analyst's edits only.
import { defaultColumns } from './columns.js';

export class StatsTableStore {
  columns = $state(defaultColumns());
  scope = $state('active');
  sortColumn = $state(null);
  sortDescending = $state(true);
  revision = $state(0);

  setColumns(columns) {
    this.columns = columns;
    this.revision += 1;
  }

  setScope(scope) {
    if (scope === this.scope) return;
    this.scope = scope;
    this.revision += 1;
  }

  setSort(column, descending) {
    if (column === this.sortColumn && descending === this.sortDescending) return;
    this.sortColumn = column;
    this.sortDescending = descending;
    this.revision += 1;
  }

  reset() {
    this.columns = defaultColumns();
    this.scope = 'active';
    this.sortColumn = null;
    this.sortDescending = true;
  }

  restore(state) {
    this.columns = state.columns;
    this.scope = state.scope;
    this.sortColumn = state.sortColumn;
    this.sortDescending = state.sortDescending;
  }
}

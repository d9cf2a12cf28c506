// Texts of the plot drawing (German).
export default {
  breadcrumb: { allEvents: 'Alle Ereignisse' },
  axes: { count: 'Anzahl' }
};

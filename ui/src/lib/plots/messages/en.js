// Texts of the plot drawing (English, the base).
export default {
  breadcrumb: { allEvents: 'All Events' },
  axes: { count: 'Count' }
};

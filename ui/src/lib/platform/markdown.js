// Markdown for texts that arrive from outside the page (assistant replies,
// notices): rendered with marked, then sanitised before it reaches the DOM.
import { marked } from 'marked';
import DOMPurify from 'dompurify';

/** @param {string} text @returns {string} safe HTML */
export function renderMarkdown(text) {
  const html = marked.parse(String(text ?? ''), { async: false, breaks: true, gfm: true });
  return DOMPurify.sanitize(html);
}

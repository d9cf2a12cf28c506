// Texts of the conversation export dialog (English, the base).
export default {
  conversationExport: {
    title: 'Export conversation',
    contains: 'The .zip file will contain:',
    conversationJson: 'Every message, each tool call with its arguments and result, the proposed steps and what you did with them, the provider and model, timings and token use.',
    transcriptMd: 'The same conversation, readable by a person.',
    figures: {
      one: 'The {count} figure the Copilot built in this conversation.',
      other: 'The {count} figures the Copilot built in this conversation.'
    },
    neverIncluded: 'Never included: event data, API keys or other credentials.',
    replaceNames: 'Replace file names and folder paths with placeholders',
    replaceHint: 'Such as {file} and {folder}, the same throughout the export.',
    nothingUploaded: 'Nothing is uploaded. You choose where to save it and whom to send it to.',
    cancel: 'Cancel',
    save: 'Save…',
    zipFilter: 'Zip archive',
    failureTitle: 'Conversation export',
    saved: 'Conversation saved as {file}.',
    menuEntry: 'Export conversation…'
  }
};

// Numbers that stand for the reader's records in segment names.
//
// An address would not do: its low bits can be equal for two records, and it differs from run to run.
#pragma once

/// Counts from 1 in the order of first use within an import. No record, no number: null gives 0.
int RecordNumber(const void* record);

void ForgetRecordNumbers();

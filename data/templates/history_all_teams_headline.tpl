<tr class="history_head"><th class="history_l" colspan="2">[%Title]</th><th>Seasons</th><th>Record</th><th>PCT</th><th>Playoffs</th><th>Champion</th><th class="history_l">Other Names</th></tr>

<tr class="history_head"><th class="history_l" colspan="15">[%Title]</th></tr>

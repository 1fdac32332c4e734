<tr class="history_head"><th class="history_l" colspan="4">[%Position]</th></tr>

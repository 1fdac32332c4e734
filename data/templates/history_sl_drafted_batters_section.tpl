<tr><th class="history_l history_caption" colspan="20">[%Position]</th></tr>

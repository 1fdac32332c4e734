<tr><th class="history_l history_caption" colspan="18">[%Position]</th></tr>

<tr><td class="line[%LINE]_l">[%NEWS_TEXT]</td></tr>

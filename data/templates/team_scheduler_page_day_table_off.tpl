<td class="day_off"><div class="day_number">[%DAY]</div>Off</td>

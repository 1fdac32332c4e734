<tr><td class="third">[%BOX1]</td><td class="third">[%BOX2]</td><td class="third">[%BOX3]</td></tr>

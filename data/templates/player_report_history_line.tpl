<tr class="[%CLASS]"><td class="date">[%Date]</td><td class="name">[%Text]</td></tr>

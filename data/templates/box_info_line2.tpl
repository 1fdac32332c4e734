<tr class="[%CLASS]"><td class="name">[%TEXT]</td><td class="value">[%VALUE]</td></tr>

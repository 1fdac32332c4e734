<tr class="[%LINE]"><td class="name">[%PITCH]</td><td class="grade[%CURRENTC]">[%CURRENT]</td><td class="grade[%POTENTIALC]">[%POTENTIAL]</td></tr>

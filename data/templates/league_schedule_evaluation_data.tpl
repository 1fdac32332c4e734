<div class="schedule_team">[%CONTENT]</div>

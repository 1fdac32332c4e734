<table class="schedule_grid">

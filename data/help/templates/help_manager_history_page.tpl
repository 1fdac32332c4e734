<h2>Manager History</h2>
<p>Your career so far: the clubs you managed, the seasons and what they brought.</p>
<div><a href="help_index.html">Help index</a></div>

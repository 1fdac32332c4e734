<h2>Available Jobs</h2>
<p>The clubs that look for a manager. Apply for one to move on; your present club may not let you go mid-season.</p>
<div><a href="help_index.html">Help index</a></div>
